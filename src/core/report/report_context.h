#pragma once
// What a report chapter works with while the report is built: the project,
// the program's state, the text metrics and the one document every chapter
// prints into (with its chapter tree).
#include "draw/page_document.h"
#include "draw/text_metrics.h"
#include "model/app_state.h"
#include "model/dataset.h"

namespace girvane {

struct ReportContext {
  ReportContext(const DataSet& ds, AppState& app, PageDocument& doc)
      : ds(ds), app(app), doc(doc), metrics(doc.metrics()) {}
  // Given the data set to change, the figures of the report are drawn from
  // it: their routines repair empty formats in it as the figure windows do.
  ReportContext(DataSet& ds, AppState& app, PageDocument& doc)
      : ReportContext(static_cast<const DataSet&>(ds), app, doc) {
    figureData = &ds;
  }

  const DataSet& ds;
  AppState& app;
  PageDocument& doc;
  const TextMetrics& metrics;
  // Pending page break of the section-check and web-check input listings,
  // which keep it across their parts; 0 when the build starts.
  Byte Flag = 0;
  // The data set the figure chapters draw from; null when the report was
  // given it read-only, and the figures are then drawn from a copy.
  DataSet* figureData = nullptr;
};

}  // namespace girvane
