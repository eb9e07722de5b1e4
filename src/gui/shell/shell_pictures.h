#pragma once
// The pictures of the navigation tree and the toolbar, drawn once at
// start-up so the program carries no image files.
#include <QIcon>
#include <QString>

namespace girvane::gui {

// Picture n (1 to 20) of the tree's picture list; a null icon for 0 or any
// other number.
QIcon TreePictureIcon(int number);

// The picture of a toolbar key ("NEW", "OPEN", ...); a null icon for an
// unknown key.
QIcon ToolButtonIcon(const QString& key);

}  // namespace girvane::gui
