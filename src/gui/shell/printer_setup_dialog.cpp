/*
 * Lets the user pick a printer, paper size and orientation for a QPrinter that the dialog only
 * references. The printer list comes from the system, and the paper list comes from the chosen
 * printer's supported sizes. Choosing another printer lists its papers again and keeps the current
 * paper when an equivalent exists. The printer itself is changed only in accept, which writes the
 * name, paper and orientation together; cancelling or closing leaves it untouched.
 */
#include "shell/printer_setup_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace girvane::gui {

namespace {

// The papers offered when the printer names none of its own.
constexpr QPageSize::PageSizeId StandardPapers[] = {
    QPageSize::A4, QPageSize::A3, QPageSize::A2, QPageSize::B4, QPageSize::B5, QPageSize::Letter};

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer) {
  setObjectName("CommonDialogPrinter");
  setWindowTitle(QStringLiteral("プリンタの設定"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);

  printers_ = new QComboBox(this);
  printers_->setObjectName("PrinterName");
  const QStringList names = QPrinterInfo::availablePrinterNames();
  // With no printers, the box shows a notice and is disabled. listPapers and accept test
  // isEnabled, so the printer is skipped and the standard papers are offered.
  if (names.isEmpty()) {
    printers_->addItem(QStringLiteral("（使用できるプリンタがありません）"));
    printers_->setEnabled(false);
  } else {
    printers_->addItems(names);
    // The printer's own name counts only when it prints in the native format; otherwise the system
    // default is preselected. indexOf gives -1 for a name that is not listed, and std::max turns
    // that into the first entry.
    QString current =
        printer_.outputFormat() == QPrinter::NativeFormat ? printer_.printerName() : QString();
    if (current.isEmpty()) current = QPrinterInfo::defaultPrinterName();
    printers_->setCurrentIndex(std::max(0, static_cast<int>(names.indexOf(current))));
  }
  papers_ = new QComboBox(this);
  papers_->setObjectName("PaperSize");
  // This runs before the connect while papers_ is still empty, so the first listing preselects the
  // printer's current page size.
  listPapers();
  connect(printers_, &QComboBox::currentIndexChanged, this, [this] { listPapers(); });

  orientation_ = new QButtonGroup(this);
  auto* portrait = new QRadioButton(QStringLiteral("縦"), this);
  portrait->setObjectName("Orientation_0");
  auto* landscape = new QRadioButton(QStringLiteral("横"), this);
  landscape->setObjectName("Orientation_1");
  orientation_->addButton(portrait, 0);
  orientation_->addButton(landscape, 1);
  (printer_.pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait)
      ->setChecked(true);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName("OkButton");
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
  cancel_->setObjectName("CancelButton");
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("プリンタ名："), this), 0, 0);
  grid->addWidget(printers_, 0, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("用紙サイズ："), this), 1, 0);
  grid->addWidget(papers_, 1, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("印刷の向き："), this), 2, 0);
  grid->addWidget(portrait, 2, 1);
  grid->addWidget(landscape, 2, 2);
  grid->setColumnStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

void PrinterSetupDialog::listPapers() {
  // After the first listing, the paper chosen in the box is carried over to the new printer's
  // list; on the first call, the printer's page size is used.
  const QPageSize current = papers_->count() > 0 ? papers_->currentData().value<QPageSize>()
                                                 : printer_.pageLayout().pageSize();
  QList<QPageSize> sizes;
  if (printers_->isEnabled())
    sizes = QPrinterInfo::printerInfo(printers_->currentText()).supportedPageSizes();
  if (sizes.isEmpty())
    for (QPageSize::PageSizeId id : StandardPapers) sizes.append(QPageSize(id));
  papers_->clear();
  int chosen = 0;
  for (const QPageSize& size : sizes) {
    // If no size is equivalent, chosen stays 0 and the first paper is picked; if several are
    // equivalent, the last one wins.
    if (size.isEquivalentTo(current)) chosen = papers_->count();
    papers_->addItem(size.name(), QVariant::fromValue(size));
  }
  papers_->setCurrentIndex(chosen);
}

void PrinterSetupDialog::accept() {
  if (printers_->isEnabled()) {
    // The format is set to native before the name, so the chosen name takes effect even if the
    // printer was set up for another output format.
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(printers_->currentText());
  }
  // The paper is applied only when the list has entries; the currentData holds the QPageSize that
  // listPapers stored.
  if (papers_->count() > 0) printer_.setPageSize(papers_->currentData().value<QPageSize>());
  // Id 1 means landscape, and any other id means portrait. The constructor always checks one of
  // the two buttons.
  printer_.setPageOrientation(orientation_->checkedId() == 1 ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
  QDialog::accept();
}

}  // namespace girvane::gui
