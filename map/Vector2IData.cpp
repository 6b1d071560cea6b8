/*
 * Formats a grid point as text, such as "[3, -7]".
 */
#include "map/Vector2IData.h"

std::string Vector2IData::ToString() const {
    return "[" + std::to_string(x) + ", " + std::to_string(y) + "]";
}
