#pragma once

#include "SceneRecord.h"

#include <QDir>
#include <QString>

#include <cstdint>

namespace nubi {

// A value that tells scene, field and element apart: 1 SSS FF EE.
inline std::int32_t Marker(int scene, int field, int element) {
    return 1'000'000 + scene * 10'000 + field * 100 + element;
}

// Every integer of every scene distinct, and each scene named.
inline void FillDistinct(SceneBank& bank, int salt = 0) {
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SceneRecord& record = bank[scene];
        for (std::size_t field = 0; field < SceneFields.size(); ++field) {
            auto elements = Elements(record, SceneFields[field].id);
            for (std::size_t e = 0; e < elements.size(); ++e)
                elements[e] = Marker(scene, static_cast<int>(field), static_cast<int>(e)) + salt;
        }
        SetName(record, "SCENE-" + std::to_string(scene) + "-" + std::to_string(salt % 100));
    }
}

// Puts the working directory back when a test ends, however it ends.
class WorkingDirectoryGuard {
public:
    WorkingDirectoryGuard() : saved_(QDir::currentPath()) {}
    ~WorkingDirectoryGuard() { QDir::setCurrent(saved_); }
    WorkingDirectoryGuard(const WorkingDirectoryGuard&) = delete;
    WorkingDirectoryGuard& operator=(const WorkingDirectoryGuard&) = delete;

private:
    QString saved_;
};

}  // namespace nubi
