#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <initializer_list>

namespace kestrava {

// Controls placed at fixed spots of a window's client area, named by their
// window-local names ("Text1", "Command2") so tests can find them.
template <typename Control>
Control* PlaceControl(QWidget* window, const char* name, QRect place) {
  auto* control = new Control(window);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(place);
  return control;
}

// A push button that a key press of Enter never clicks: where Enter means
// something, the window handles it itself.
inline QPushButton* PlaceButton(QWidget* window, const char* name, const char* caption,
                                QRect place) {
  auto* button = PlaceControl<QPushButton>(window, name, place);
  button->setText(QString::fromLatin1(caption));
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

// A caption or readout, its text starting at the top left corner.
inline QLabel* PlaceLabel(QWidget* window, const char* name, const char* caption, QRect place) {
  auto* label = PlaceControl<QLabel>(window, name, place);
  label->setText(QString::fromLatin1(caption));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

inline QLineEdit* PlaceBox(QWidget* window, const char* name, const char* text, QRect place) {
  auto* box = PlaceControl<QLineEdit>(window, name, place);
  box->setText(QString::fromLatin1(text));
  return box;
}

// A check box or option button with its caption.
template <typename Button>
Button* PlaceSwitch(QWidget* window, const char* name, const char* caption, QRect place) {
  auto* button = PlaceControl<Button>(window, name, place);
  button->setText(QString::fromLatin1(caption));
  return button;
}

// Decorative one-pixel lines in the platform's line colour, moved by `shift`
// from their table places when the window has grown.
inline void PaintLines(QWidget& window, std::initializer_list<QLine> lines, QPoint shift = {}) {
  QPainter painter(&window);
  painter.setPen(QPen(window.palette().color(QPalette::WindowText), 0));
  for (const QLine& line : lines) painter.drawLine(line.translated(shift));
}

}  // namespace kestrava
