#pragma once
// Window geometry is given in twips (1440 to the inch); the screen's logical
// resolution turns it into pixels.
#include <QRect>

class QWidget;

namespace girvane::gui {

int TwipsToPixelsX(long twips, const QWidget* widget = nullptr);
int TwipsToPixelsY(long twips, const QWidget* widget = nullptr);
long PixelsToTwipsX(int pixels, const QWidget* widget = nullptr);
long PixelsToTwipsY(int pixels, const QWidget* widget = nullptr);

}  // namespace girvane::gui
