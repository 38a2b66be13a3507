#pragma once
// The texts of the status strip along the bottom of the view.

#include <QPointF>
#include <QString>

#include "app/plot_geometry.h"

QString StatusHintText();
QString StatusOffsetText(QPointF offset);
QString StatusViewText(const PlotGeometry& g);
QString StatusScaleText(double scale);
QString StatusCountText(int expressions);
