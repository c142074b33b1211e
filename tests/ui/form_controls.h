#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "ui/surface_widget.h"

namespace kestrava {

// The control of a window or dialog with the form's name, a test failure when
// it has none.
template <typename Control>
Control* FindControl(const QObject* form, const char* name) {
  auto* control = form->findChild<Control*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// The names of the controls Tab stops at, in order, from first round to first.
inline QStringList TabStops(QWidget* first) {
  QStringList stops;
  QWidget* stop = first;
  do {
    if (stop->focusPolicy() & Qt::TabFocus) stops << stop->objectName();
    stop = stop->nextInFocusChain();
  } while (stop != first);
  return stops;
}

// A press on a drawing surface control at a point in the surface's own units.
inline void PressSurface(SurfaceWidget& surface, double x, double y,
                         Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers modifiers = {}) {
  const QSize pixels = surface.Surface().PixelSize();
  const SurfaceSize units = surface.Surface().Size();
  const QPoint at(static_cast<int>(x * pixels.width() / units.width + 0.5) + surface.lineWidth(),
                  static_cast<int>(y * pixels.height() / units.height + 0.5) + surface.lineWidth());
  QTest::mouseClick(&surface, button, modifiers, at);
}

}  // namespace kestrava
