#pragma once

class QWidget;

// True when the window is wider than 600 logical pixels: the wide layout with the top navigation bar.
bool isWebOrLandScape(const QWidget* context);
