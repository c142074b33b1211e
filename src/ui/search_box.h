#pragma once

#include <QLineEdit>
#include <functional>
#include <vector>

#include "search/sky_catalogue.h"

class QCompleter;
class QStringListModel;

namespace kestrava {

class SkyFinder;

// A box to type a name in: the best matches drop down below it at every
// keystroke; choosing one (or Enter, for the best) hands its object on.
class SearchBox : public QLineEdit {
  Q_OBJECT

 public:
  SearchBox(SkyFinder& finder, std::function<void(ObjectRef)> chosen, QWidget* parent = nullptr);

  // The labels of the matches shown for the text as it stands.
  QStringList Matches() const;

 private:
  void Update(const QString& text);
  void Choose(int row);

  SkyFinder& finder_;
  std::function<void(ObjectRef)> chosen_;
  QCompleter* completer_ = nullptr;
  QStringListModel* model_ = nullptr;
  std::vector<ObjectRef> objects_;  // of the model's rows
};

}  // namespace kestrava
