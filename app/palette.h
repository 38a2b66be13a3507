#pragma once

#include <QColor>
#include <array>

// The 16 curve colours, handed out in this order.
const std::array<QColor, 16>& CurvePalette();
