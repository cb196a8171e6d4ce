#pragma once

#include "cards/helpCardView.h"

// The editor's help card, F1: every key and what the mouse does.
const helpSheet& editorHelp();
