#pragma once

#include "scene/MappingCheck.h"
#include "scene/SceneRecord.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace nubi {

// What Check Mappings found, one row each: the clashes of all four scenes,
// then the values outside their ranges. Not modal; selecting a row selects
// its control, so the outlines on the picture show where it is.
class MappingsDialog : public QDialog {
    Q_OBJECT

public:
    struct Row {
        QString text;
        int scene = 1;
        int entry = 0;  // the control-list entry the row is about (a clash: its first control)
        bool operator==(const Row&) const = default;
    };

    explicit MappingsDialog(QWidget* parent = nullptr);

    // Lists `report`; the list is rebuilt only when the rows changed, so a
    // selection survives the window's own refreshes.
    void Recompute(const MappingReport& report);

    const std::vector<Row>& Rows() const { return rows_; }
    QListWidget* List() const { return list_; }
    QLabel* Summary() const { return summary_; }
    QPushButton* CloseButton() const { return close_; }

    // Called with a row's scene and list entry when the user selects it.
    std::function<void(int scene, int entry)> ShowControl = [](int, int) {};

private:
    void RowSelected();

    std::vector<Row> rows_;
    bool filled_ = false;
    QLabel* summary_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The rows of `report`, in the order the dialog lists them.
std::vector<MappingsDialog::Row> MappingRows(const MappingReport& report);

}  // namespace nubi
