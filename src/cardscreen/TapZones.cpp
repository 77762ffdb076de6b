/*
 * Maps where a tap lands to a zone, and the zone to the learning operation it runs.
 */
#include "cardscreen/TapZones.h"

TapCode tapCode(double width, double height, double x, double y, bool automatic)
{
    if (automatic)
        return TapCode::AutomaticOff;
    // A tap exactly on a third of the width counts as middle: with a width of 300, x 100 and x 200
    // are middle, and x 99 is outer.
    if (x < width / 3 || x > 2 * width / 3)
        return y < height / 2 ? TapCode::Next : TapCode::Remind;
    if (y <= height / 3)
        return TapCode::SideLearnt;
    if (y <= 2 * height / 3)
        return TapCode::FullScreen;
    return TapCode::Learnt;
}

std::optional<Operation> tapOperation(TapCode code)
{
    switch (code) {
    case TapCode::AutomaticOff:
        return std::nullopt;
    case TapCode::Next:
        return Operation::Next;
    case TapCode::Remind:
        return Operation::Remind;
    case TapCode::SideLearnt:
        return Operation::SideLearnt;
    case TapCode::FullScreen:
        return Operation::FullScreen;
    case TapCode::Learnt:
        return Operation::Learnt;
    }
    return std::nullopt;
}
