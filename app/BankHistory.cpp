/*
 * Turns changes to the scene bank into steps on a Qt undo stack. Record compares the bank before
 * and after a change and pushes one Step with the records that differ; undo and redo go through
 * Restore, which writes those records back and runs the show hook. The busy_ counter covers both
 * paths, so a change started inside another adds no step of its own, and session_ decides which
 * typed steps may still merge.
 */
#include "app/BankHistory.h"

#include <QUndoCommand>

#include <algorithm>
#include <vector>

namespace nubi {
namespace {

// Enough for a long session; a field edit costs two records (about 2 KB).
constexpr int StepLimit = 1000;

struct RecordChange {
    int scene;
    SceneRecord before;
    SceneRecord after;
};

// Raises the counter for its scope and lowers it on every exit, a throw included; being a count,
// it can nest.
class Depth {
public:
    explicit Depth(int& depth) : depth_(depth) { ++depth_; }
    ~Depth() { --depth_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

private:
    int& depth_;
};

}  // namespace

class BankHistory::Step : public QUndoCommand {
public:
    Step(BankHistory& history, const QString& name, std::vector<RecordChange> changes, StepPlace place, int typing,
         unsigned session)
        : QUndoCommand(name),
          history_(history),
          changes_(std::move(changes)),
          place_(place),
          typing_(typing),
          session_(session) {}

    const std::vector<RecordChange>& Changes() const { return changes_; }
    const StepPlace& Place() const { return place_; }

    void undo() override { history_.Restore(*this, false); }

    void redo() override {
        // The change was made before the step was pushed.
        if (pushed_) history_.Restore(*this, true);
        // QUndoStack::push itself calls redo, so the first call only sets this flag.
        pushed_ = true;
    }

    // Qt merges only commands with equal ids other than -1, so typing steps share 1 and mergeWith
    // compares their keys.
    int id() const override { return typing_ == NoTyping ? -1 : 1; }

    bool mergeWith(const QUndoCommand* command) override {
        const auto& next = static_cast<const Step&>(*command);
        if (next.typing_ != typing_ || next.session_ != session_ || !(next.place_ == place_)) return false;
        // The earliest before and the latest after are kept: 5 to 6 followed by 6 to 7 becomes 5
        // to 7. A scene not yet in the step is added whole.
        for (const RecordChange& change : next.changes_) {
            const auto same = std::find_if(changes_.begin(), changes_.end(),
                                           [&](const RecordChange& own) { return own.scene == change.scene; });
            if (same == changes_.end())
                changes_.push_back(change);
            else
                same->after = change.after;
        }
        // Typed back to what it was: the step goes.
        setObsolete(std::all_of(changes_.begin(), changes_.end(),
                                [](const RecordChange& change) { return change.before == change.after; }));
        return true;
    }

private:
    BankHistory& history_;
    std::vector<RecordChange> changes_;
    StepPlace place_;
    int typing_;
    unsigned session_;
    bool pushed_ = false;
};

BankHistory::BankHistory(SceneDocument& document, Hooks hooks) : document_(document), hooks_(std::move(hooks)) {
    stack_.setUndoLimit(StepLimit);
}

bool BankHistory::Record(const QString& name, const std::function<void()>& change, StepPlace place, int typing) {
    // Inside another Record the outer comparison picks this change up; inside Restore it goes
    // unrecorded.
    if (Busy()) {
        change();
        return false;
    }
    const SceneBank before = document_.Bank;
    const auto push = [&] {
        std::vector<RecordChange> changes;
        for (int scene = 1; scene <= SceneCount; ++scene) {
            if (!(before[scene] == document_.Bank[scene]))
                changes.push_back({scene, before[scene], document_.Bank[scene]});
        }
        if (changes.empty()) return false;
        // The stack takes ownership and may delete the step at once after merging it.
        stack_.push(new Step(*this, name, std::move(changes), place, typing, session_));
        return true;
    };
    try {
        // This scope ends before either push, so busy_ is back down when the stack changes.
        const Depth busy(busy_);
        change();
    } catch (...) {
        push();
        throw;
    }
    return push();
}

bool BankHistory::Apply(const QString& name, const SceneBank& bank, StepPlace place) {
    return Record(
        name, [&] { document_.Bank = bank; }, place);
}

void BankHistory::Restore(const Step& step, bool after) {
    const Depth busy(busy_);
    for (const RecordChange& change : step.Changes())
        document_.Bank[change.scene] = after ? change.after : change.before;
    // Typing after an undo starts afresh rather than joining the step below.
    EndTyping();
    hooks_.show(step.Place());
}

}  // namespace nubi
