#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QLabel;
class QTableWidget;

namespace kestrava {

// A satellite's passes over the next days in a table (observing/
// satellite_pass_table.h): rise, culmination, set, shadow, the part that can
// be seen and its brightest magnitude.
class SatellitePassesWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SatellitePassesWindow(QWidget* parent = nullptr);

  void ShowPasses(const std::string& name, const std::vector<std::array<std::string, 6>>& rows);

 private:
  QLabel* title_ = nullptr;
  QTableWidget* table_ = nullptr;
};

}  // namespace kestrava
