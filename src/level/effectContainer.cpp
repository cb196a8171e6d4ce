/*
 * The constructor used settles the kind: no argument or a number means predefined, a string means
 * named.
 */
#include "level/effectContainer.h"

#include <utility>

effectContainer::effectContainer() : isPredefined(true), number(0) {}

effectContainer::effectContainer(int number) : isPredefined(true), number(number) {}

effectContainer::effectContainer(std::string name) : isPredefined(false), name(std::move(name)), number(0) {}
