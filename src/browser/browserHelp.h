#pragma once

#include "cards/helpCardView.h"

// What the F1 card of the browser lists: every key and mouse action of the browser.
const helpSheet& browserHelp();
