#pragma once

#include <QString>

class QWidget;

// Puts `text` on the system clipboard and confirms it with the success toast "Text copied to clipboard!".
void copyTextToClipboard(const QWidget* context, const QString& text);
