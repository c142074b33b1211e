#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include "common/palette.h"
#include "render/picture_export.h"

namespace kestrava {

// A small sky: a few stars of different widths, a line and a label on black.
inline void DrawSmallSky(Surface& surface) {
  surface.FillAll(kBlack);
  surface.SetPenWidth(1);
  surface.DrawLine(10, 10, 190, 140, kLightGrey);
  for (int i = 0; i < 5; ++i) {
    surface.SetPenWidth(2 + i);
    surface.DrawPoint(30 + 30 * i, 60, kWhite);
  }
  surface.SetPenWidth(1);
  surface.DrawText(20, 100, "Betelgeuse", kLightBlue);
}

inline PicturePage SmallPage(ColourStyle style) {
  PicturePage page;
  page.logical = {200, 150};
  page.pixels = {400, 300};
  page.style = style;
  page.draw = DrawSmallSky;
  TitleBlock block;
  block.title = "Chart 05h35m -05°24'";
  block.lines = {"Field 12.2 x 9.6°", "2026-01-15 22:00 CET (UTC+1), 21:00 UTC",
                 "Berlin 13.40° E 52.52° N"};
  block.scaleDegrees = 1;
  block.scaleMapUnits = 50;
  block.northEastArrows = true;
  block.legend = {{1, 7}, {3, 5}, {5, 3}};
  page.title = block;
  page.titleInk = kWhite;
  page.titleStars = kWhite;
  return page;
}

// The written files are checked with the tools a user would use on them: the
// tool's output, with its exit code in `status`, -1 when it is not installed
// or not answering.
inline QString RunTool(const QString& program, const QStringList& args, int* status) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForStarted(20000) || !p.waitForFinished(20000)) {
    *status = -1;
    return {};
  }
  *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace kestrava
