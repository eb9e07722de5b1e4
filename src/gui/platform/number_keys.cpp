/*
 * Accepts the input only when each of its characters is in a fixed set of half- and full-width
 * number keys, and otherwise rejects the whole input.
 */
#include "platform/number_keys.h"

namespace girvane::gui {

QValidator::State NumberKeys::validate(QString& input, int&) const {
  static const QString kKeys =
      QString::fromUtf8("0123456789０１２３４５６７８９+-＋－−.．,，eEｅＥ 　");
  for (const QChar c : input)
    if (!kKeys.contains(c)) return Invalid;
  return Acceptable;
}

}  // namespace girvane::gui
