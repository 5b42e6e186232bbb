/*
 * Measures the whole window rather than `context`; null and exactly 600 give false.
 */
#include "base/layout_form.h"

#include <QWidget>

bool isWebOrLandScape(const QWidget* context) { return context && context->window()->width() > 600; }
