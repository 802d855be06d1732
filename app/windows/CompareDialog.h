#pragma once

#include "scene/NoteNames.h"
#include "scene/SceneCompare.h"
#include "scene/SceneRecord.h"

#include <QDialog>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace nubi {

// Every setting in which the editor's scenes differ from another bank (the
// device's or a file's), one row each. The dialog is not modal: the user
// keeps the window in view, and the window marks the controls that differ.
class CompareDialog : public QDialog {
    Q_OBJECT

public:
    enum class Other { Device, File };

    struct Hooks {
        // Called with the bank of WithOtherValues when the user takes the values.
        std::function<void(const SceneBank&)> takeValues = [](const SceneBank&) {};
        // Called with a row's scene and list entry when the user selects it.
        std::function<void(int scene, int entry)> showControl = [](int, int) {};
    };

    // `editor` is read again at every Recompute; `other` is the dialog's own copy.
    CompareDialog(const SceneBank& editor, SceneBank other, Other kind, const NoteNames& notes, Hooks hooks,
                  QWidget* parent = nullptr);

    // Compares anew; the table is rebuilt only when the rows changed, so a
    // selection survives the window's own refreshes.
    void Recompute();

    const std::vector<Difference>& Rows() const { return rows_; }
    // The control-list entries of `scene` that have a row.
    std::vector<int> DifferingEntries(int scene) const;

    // The editor's scenes with the other bank's values of the selected rows,
    // or of every row when none is selected.
    SceneBank WithOtherValues() const;

    QTableWidget* Table() const { return table_; }
    QPushButton* UseButton() const { return use_; }
    QPushButton* CloseButton() const { return close_; }
    QLabel* Summary() const { return summary_; }
    // A line under the summary: what the comparison left out.
    void SetNote(const QString& note);

private:
    void Fill();
    void RowSelected();

    const SceneBank& editor_;
    SceneBank other_;
    Other kind_;
    const NoteNames& notes_;
    Hooks hooks_;
    std::vector<Difference> rows_;
    bool filled_ = false;
    QString note_;
    QLabel* summary_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* use_ = nullptr;
    QPushButton* close_ = nullptr;
};

// Where a window of frame size `size` goes beside `window` (its frame),
// keeping clear of `picture`, all in screen coordinates: right of the window,
// else left of it, else below the picture with its height cut to the work area.
QRect PlaceBeside(const QRect& window, const QRect& picture, const QSize& size, const QRect& workArea);

// Shows `dialog` beside `window`, clear of `picture` (in `window`'s own coordinates).
void ShowBeside(QWidget* dialog, QWidget* window, const QRect& picture);

// The editor's bank as the device would hold it once sent, for a comparison
// with the device; a file is compared as it stands.
SceneBank ComparedEditorBank(const SceneBank& editor, CompareDialog::Other kind);

}  // namespace nubi
