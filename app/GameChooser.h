// The list of a file's games to open one from: Enter or a double click opens
// the game on the chosen line, Escape opens none.
#pragma once

#include <QDialog>
#include <cstddef>
#include <optional>

class QTreeView;
class TGameText;

class TGameChooser : public QDialog {
public:
    TGameChooser(const TGameText& text, QWidget* parent);

    QTreeView* List() const { return list_; }
    // The game on the current line (from 0).
    std::size_t ChosenGame() const;

private:
    QTreeView* list_;
};

// Shows the list; the chosen game, or nothing when the user cancels.
std::optional<std::size_t> ChooseGame(const TGameText& text, QWidget* parent);
