#pragma once

#include <QString>

// Every key of the window, one per line with what it does, in the interface language: the
// learning keys as the catalogue gives them, then the keys that work everywhere.
QString keysList();
