/*
 * Each call opens a fresh QSettings for the organisation and application, reads or writes one key
 * inside a group, and throws when QSettings reports an error status.
 */
#include "platform/qt_settings_store.h"

#include <QSettings>
#include <stdexcept>

namespace girvane::gui {

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void throwOnFailure(const QSettings& settings) {
  if (settings.status() != QSettings::NoError) {
    throw std::runtime_error("the per-user settings cannot be used");
  }
}

}  // namespace

std::optional<std::string> QtSettingsStore::value(std::string_view group, std::string_view key) {
  QSettings settings(QStringLiteral("Girvane"), QStringLiteral("Girvane"));
  throwOnFailure(settings);
  settings.beginGroup(Q(group));
  QVariant stored = settings.value(Q(key));
  settings.endGroup();
  // A missing key gives nullopt; a stored value of any other type is returned through its string
  // conversion.
  if (!stored.isValid()) return std::nullopt;
  return stored.toString().toStdString();
}

void QtSettingsStore::setValue(std::string_view group, std::string_view key,
                               std::string_view value) {
  QSettings settings(QStringLiteral("Girvane"), QStringLiteral("Girvane"));
  settings.beginGroup(Q(group));
  settings.setValue(Q(key), Q(value));
  settings.endGroup();
  // sync writes at once, so the status checked next reflects a failed write.
  settings.sync();
  throwOnFailure(settings);
}

}  // namespace girvane::gui
