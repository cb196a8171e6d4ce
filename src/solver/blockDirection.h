#pragma once

// A block's "direction": the axes it may travel along. Any other number travels both ways.
enum blockDirection : int { anyAxis = 0, horizontalOnly = 1, verticalOnly = 2 };
