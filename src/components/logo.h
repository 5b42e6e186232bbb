#pragma once

class QWidget;

// The VESK logo scaled to `height`.
QWidget* createLogo(int height, QWidget* parent);
