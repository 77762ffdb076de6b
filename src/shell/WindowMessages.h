#pragma once

#include <QString>

// The window's word to the learner: a message over the card screen, and over everything else,
// for two seconds; and the current texts of its hidden message labels ("msMixed" ...).
class WindowMessages
{
public:
    virtual void MyMessage(const QString& TheMessage) const = 0;
    virtual QString messageText(const QString& labelName) const = 0;

protected:
    ~WindowMessages() = default;
};
