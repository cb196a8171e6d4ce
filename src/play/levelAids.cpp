/*
 * Creates and destroys the hints here, where levelHints is a complete type.
 */
#include "play/levelAids.h"

#include "play/levelHints.h"

levelAids::levelAids() : hints(std::make_unique<levelHints>()) {}

levelAids::~levelAids() = default;
