/*
 * Converts between twips and pixels using the logical resolution of a widget's screen, falling
 * back to the primary screen and then to 96 dots per inch when no screen is known. Each result is
 * rounded to the nearest whole unit.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace girvane::gui {

namespace {

constexpr double TwipsPerInch = 1440.0;

const QScreen* ScreenOf(const QWidget* widget) {
  // A widget not yet on a screen, or none given, takes the primary screen's resolution.
  if (widget != nullptr && widget->screen() != nullptr) return widget->screen();
  return QGuiApplication::primaryScreen();
}

double DpiX(const QWidget* widget) {
  const QScreen* screen = ScreenOf(widget);
  return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

double DpiY(const QWidget* widget) {
  const QScreen* screen = ScreenOf(widget);
  return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

int TwipsToPixelsX(long twips, const QWidget* widget) {
  // At 96 dpi, 690 twips give 690 * 96 / 1440 = 46 pixels, and 1440 twips give 96.
  return static_cast<int>(std::lround(static_cast<double>(twips) * DpiX(widget) / TwipsPerInch));
}

int TwipsToPixelsY(long twips, const QWidget* widget) {
  return static_cast<int>(std::lround(static_cast<double>(twips) * DpiY(widget) / TwipsPerInch));
}

long PixelsToTwipsX(int pixels, const QWidget* widget) {
  // At 96 dpi one pixel is exactly 15 twips; at other resolutions a round trip through
  // TwipsToPixelsX may be off by rounding.
  return std::lround(pixels * TwipsPerInch / DpiX(widget));
}

long PixelsToTwipsY(int pixels, const QWidget* widget) {
  return std::lround(pixels * TwipsPerInch / DpiY(widget));
}

}  // namespace girvane::gui
