/*
 * Builds a modal about box of fixed size: a computer icon, the version text drawn twice with a
 * one-pixel offset so that a silver copy looks like its shadow, the caption and notice, and an OK
 * and a system-information button stacked on the right.
 */
#include "shell/about_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/about_box.h"
#include "shell/build_info.h"

namespace girvane::gui {

namespace {

QString VersionText() {
  return QString::fromStdString(AboutVersionText(BuildVersion, BuildReleaseDate));
}

QFont VersionFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPointSizeF(11.25);
  font.setBold(true);
  font.setItalic(true);
  return font;
}

}  // namespace

AboutDialog::AboutDialog(Ui& ui, QWidget* parent) : QDialog(parent) {
  setObjectName("frmVersion");
  setWindowTitle(QString::fromStdString(AboutCaption()));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));

  // The second label sits a little right of and below the first, in silver,
  // as the first one's shadow.
  auto* versionBox = new QWidget(this);
  // The shadow is made first, so the version label, a later sibling, is drawn above it.
  shadow_ = new QLabel(VersionText(), versionBox);
  version_ = new QLabel(VersionText(), versionBox);
  // Both labels take the same font, so their sizes match and the shadow lines up under the text.
  for (QLabel* label : {version_, shadow_}) label->setFont(VersionFont());
  shadow_->setStyleSheet(QStringLiteral("color: silver;"));
  version_->adjustSize();
  shadow_->adjustSize();
  version_->move(0, 0);
  shadow_->move(1, 1);
  // Two pixels beyond the version label leave room for the shadow's offset of one, so the holder
  // does not clip it.
  versionBox->setMinimumSize(version_->width() + 2, version_->height() + 2);

  auto* maker = new QLabel(QStringLiteral("送出し架設時の鈑桁・箱桁照査プログラム"), this);
  auto* notice = new QLabel(QStringLiteral("Copyright © Girvane の開発者"), this);
  notice->setWordWrap(true);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  // OK takes Enter; the system-information button is kept from becoming the default when it has
  // the focus.
  ok_->setAutoDefault(true);
  sysInfo_ = new QPushButton(QStringLiteral("ｼｽﾃﾑ情報(&S)..."), this);
  sysInfo_->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // The Ui is captured by reference, so it has to outlive the dialog.
  connect(sysInfo_, &QPushButton::clicked, this, [&ui] { StartSysInfo(ui); });

  auto* text = new QVBoxLayout;
  text->addWidget(versionBox);
  text->addWidget(maker);
  text->addStretch();
  text->addWidget(notice);
  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addLayout(text, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(sysInfo_);
  buttons->addStretch();
  top->addLayout(buttons);
  setLayout(top);
  // Fixed at the layout's preferred size once every widget is in, so the box cannot be resized.
  setFixedSize(sizeHint());
}

}  // namespace girvane::gui
