#pragma once
// What the report dialogs share: a fixed dialog border without minimise or
// maximise button, sizes in twips, centring on the owner, exclusive options
// that may show no choice.
class QButtonGroup;
class QWidget;

namespace girvane::gui {

void SetFixedDialogLook(QWidget& dialog);
// The dialog at the given size, or larger when its contents need it.
void FitTwips(QWidget& dialog, long widthTwips, long heightTwips);
// Centred on the owner's frame; left where it is without an owner.
void CentreOn(QWidget& dialog, const QWidget* owner);
// Checks the option of the id, or none for -1.
void SelectOption(QButtonGroup* group, int id);

}  // namespace girvane::gui
