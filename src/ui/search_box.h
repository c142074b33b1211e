#pragma once

#include <QLineEdit>
#include <functional>
#include <memory>
#include <vector>

#include "search/searchable_sky.h"

class QCompleter;
class QStringListModel;

namespace kestrava {

class SkyFinder;

// A box to type a name in: the best matches drop down below it at every
// keystroke; choosing one (or Enter, for the best) hands its object on, with
// the catalogue it belongs to.
class SearchBox : public QLineEdit {
  Q_OBJECT

 public:
  using Chosen = std::function<void(const SkyCatalogue&, ObjectRef)>;
  SearchBox(SkyFinder& finder, Chosen chosen, QWidget* parent = nullptr);

  // The labels of the matches shown for the text as it stands.
  QStringList Matches() const;

 private:
  void Update(const QString& text);
  void Choose(int row);

  SkyFinder& finder_;
  Chosen chosen_;
  QCompleter* completer_ = nullptr;
  QStringListModel* model_ = nullptr;
  // The names searched for the list shown, and the objects of its rows.
  std::shared_ptr<const SearchableSky> names_;
  std::vector<ObjectRef> objects_;
};

}  // namespace kestrava
