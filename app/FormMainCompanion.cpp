#include "app/TFormMain.h"

#include "app/EditorSettings.h"
#include "app/ErrorReport.h"
#include "app/FormMainUi.h"
#include "app/commands/CompareDialog.h"
#include "app/commands/DeviceCommands.h"
#include "app/commands/DeviceFollow.h"
#include "app/commands/MappingsDialog.h"
#include "app/widgets/OverlayCaption.h"
#include "app/widgets/SceneButton.h"
#include "scene/MappingCheck.h"
#include "scene/SceneFile.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <utility>

namespace nubi {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The first local file among what is being dragged; empty when there is none.
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

void TFormMain::ConnectCompanionCommands() {
    FormMainUi& ui = *ui_;
    static constexpr std::pair<QAction * FormMainUi::*, void (TFormMain::*)()> menu[]{
        {&FormMainUi::CompareWithFile1, &TFormMain::CompareWithFile1Click},
        {&FormMainUi::CopyScene1, &TFormMain::CopyScene1Click},
        {&FormMainUi::PasteScene1, &TFormMain::PasteScene1Click},
        {&FormMainUi::SwapScenes1, &TFormMain::SwapScenes1Click},
        {&FormMainUi::CheckMappings1, &TFormMain::CheckMappings1Click},
        {&FormMainUi::CompareWithDevice1, &TFormMain::CompareWithDevice1Click},
    };
    for (const auto& [action, handler] : menu) {
        connect(ui.*action, &QAction::triggered, this, [this, handler] {
            history_.EndTyping();
            RunReported(this, prompts_, [&] { (this->*handler)(); });
            ShowDocumentState();
        });
    }

    ui.VerifyAfterSend1->setChecked(VerifyAfterSendSetting());
    connect(ui.VerifyAfterSend1, &QAction::toggled, this, [](bool on) { SetVerifyAfterSendSetting(on); });

    files_.FileUsed = [this](const QString& path) {
        AddRecentFile(path);
        RebuildRecentMenu();
    };
    RebuildRecentMenu();

    compareFileDialog_.title = QStringLiteral("Compare with File");
    compareFileDialog_.filter = QString::fromLatin1(SceneFileFilter);
    compareFileDialog_.defaultSuffix = QStringLiteral("nubi");
    setAcceptDrops(true);
}

void TFormMain::RebuildRecentMenu() {
    QMenu* menu = ui_->OpenRecent1;
    // Later, not now: the list is rebuilt from within one of its own items.
    for (QAction* old : menu->actions()) {
        menu->removeAction(old);
        old->deleteLater();
    }
    const QStringList files = RecentFiles();
    for (int n = 0; n < files.size(); ++n) {
        const QString path = files[n];
        QString caption = path;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(n + 1).arg(caption));
        connect(action, &QAction::triggered, this, [this, path] {
            // A file that has gone is reported once and then forgotten.
            if (!QFileInfo::exists(path)) {
                RemoveRecentFile(path);
                RebuildRecentMenu();
            }
            OpenFile(path);
        });
    }
    menu->setEnabled(!files.isEmpty());
}

void TFormMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    OpenFile(file);
}

void TFormMain::CompareWithDevice1Click() {
    std::optional<SceneBank> device;
    {
        const TransferRuns transfer(*follow_);
        device = Devices().ReadDeviceScenes();
    }
    if (device) ShowComparison(std::move(*device), CompareDialog::Other::Device);
}

void TFormMain::CompareWithFile1Click() {
    const QString chosen = prompts_.OpenFile(this, compareFileDialog_);
    if (chosen.isEmpty()) return;
    compareFileDialog_.fileName = chosen;
    SceneBank file;
    ReadBankFromFile(file, QFileInfo(chosen).filesystemAbsoluteFilePath());
    ShowComparison(std::move(file), CompareDialog::Other::File);
}

void TFormMain::ShowComparison(SceneBank other, CompareDialog::Other kind) {
    if (compare_) compare_->close();
    const bool device = kind == CompareDialog::Other::Device;
    if (CompareBanks(ComparedEditorBank(document_.Bank, kind), other, notes_).empty()) {
        prompts_.Message(this, Prompts::Kind::Information, QStringLiteral("Information"),
                         device ? QStringLiteral("The editor and the device hold the same scenes.")
                                : QStringLiteral("The editor and the file hold the same scenes."),
                         Prompts::Buttons::Ok);
        MarkCaptions();
        return;
    }
    compare_ = new CompareDialog(document_.Bank, std::move(other), kind, notes_, this);
    compare_->setAttribute(Qt::WA_DeleteOnClose);
    compare_->TakeValues = [this, device](const SceneBank& bank) {
        ChangeBank(device ? QStringLiteral("Use Device Values") : QStringLiteral("Use File Values"),
                   [&bank](SceneBank& scenes) { scenes = bank; });
    };
    compare_->ShowControl = [this](int scene, int entry) { ShowCompareRow(scene, entry); };
    connect(compare_, &QDialog::finished, this, [this] { MarkCaptions(); });
    ShowBeside(compare_, this, ui_->Image1->geometry().translated(centralWidget()->pos()));
    MarkCaptions();
}

void TFormMain::ShowCompareRow(int scene, int entry) {
    if (scene < 1 || scene > SceneCount) return;
    if (scene != document_.CurrentScene) ui_->SceneButtons[static_cast<std::size_t>(scene - 1)]->click();
    SelectEntry(entry);
    ControlListClick();
}

void TFormMain::MarkCaptions() {
    const int scene = document_.CurrentScene;
    std::array<QStringList, OverlayLabelCount> clashes;
    // Most refreshes follow a selection, not an edit: check only a changed bank.
    if (!checkedBank_ || !(*checkedBank_ == document_.Bank)) {
        checkedBank_ = document_.Bank;
        checkedClashes_ = CheckMappings(document_.Bank).Clashes;
        if (mappings_ && mappings_->isVisible()) mappings_->Recompute(document_.Bank);
    }
    for (const Clash& clash : checkedClashes_) {
        if (clash.Scene != scene) continue;
        for (const int entry : clash.ListIndexes)
            if (entry >= 1 && entry <= OverlayLabelCount)
                clashes[static_cast<std::size_t>(entry - 1)] << Text(ClashText(clash));
    }
    std::vector<int> differing;
    if (compare_ && compare_->isVisible()) {
        compare_->Recompute();
        differing = compare_->DifferingEntries(scene);
    }
    for (int n = 1; n <= SceneCount; ++n) {
        const bool differs = compare_ && compare_->isVisible() && !compare_->DifferingEntries(n).empty();
        ui_->SceneButtons[static_cast<std::size_t>(n - 1)]->SetDiffers(differs);
    }
    for (int entry = 1; entry <= OverlayLabelCount; ++entry) {
        OverlayCaption* caption = ui_->OverlayLabels[static_cast<std::size_t>(entry - 1)];
        const QStringList& texts = clashes[static_cast<std::size_t>(entry - 1)];
        caption->SetMarks(std::binary_search(differing.begin(), differing.end(), entry), !texts.isEmpty());
        const QString tip = texts.join(QLatin1Char('\n'));
        if (caption->toolTip() != tip) caption->setToolTip(tip);
    }
}

void TFormMain::CheckMappings1Click() {
    if (CheckMappings(document_.Bank).Clean()) {
        if (mappings_) mappings_->close();
        prompts_.Message(this, Prompts::Kind::Information, QStringLiteral("Check Mappings"),
                         QStringLiteral("No two controls of a scene send the same message, and every value lies "
                                        "within its range."),
                         Prompts::Buttons::Ok);
        return;
    }
    if (!mappings_) {
        mappings_ = new MappingsDialog(this);
        mappings_->ShowControl = [this](int scene, int entry) { ShowCompareRow(scene, entry); };
    }
    mappings_->Recompute(document_.Bank);
    if (mappings_->isVisible()) {
        mappings_->raise();
        mappings_->activateWindow();
    } else {
        ShowBeside(mappings_, this, ui_->Image1->geometry().translated(centralWidget()->pos()));
    }
}

void TFormMain::CopyScene1Click() {
    sceneClipboard_ = document_.Current();
    ui_->PasteScene1->setEnabled(true);
}

void TFormMain::PasteScene1Click() {
    if (!sceneClipboard_) return;
    ChangeBank(QStringLiteral("Paste Scene"),
               [this](SceneBank& bank) { bank[document_.CurrentScene] = *sceneClipboard_; });
}

void TFormMain::SwapScenes1Click() {
    const int current = document_.CurrentScene;
    QStringList items;
    std::vector<int> scenes;
    for (int n = 1; n <= SceneCount; ++n) {
        if (n == current) continue;
        const std::string_view name = NameOf(document_.Bank[n]);
        items << QStringLiteral("Scene %1: %2")
                     .arg(n)
                     .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        scenes.push_back(n);
    }
    const int chosen = prompts_.Choose(this, QStringLiteral("Swap Scenes"),
                                       QStringLiteral("Swap scene %1 with:").arg(current), items, 0);
    if (chosen < 0 || chosen >= static_cast<int>(scenes.size())) return;
    const int other = scenes[static_cast<std::size_t>(chosen)];
    ChangeBank(QStringLiteral("Swap Scenes %1 and %2").arg(std::min(current, other)).arg(std::max(current, other)),
               [current, other](SceneBank& bank) { std::swap(bank[current], bank[other]); });
}

}  // namespace nubi
