#pragma once

#include "app/Prompts.h"
#include "app/SceneWords.h"
#include "scene/FileError.h"

#include <QString>

#include <exception>
#include <utility>

class QWidget;

namespace nubi {

// The message with "." appended when its last character sorts after "."
// and is no closing quotation mark or full stop of another script.
QString WithFullStop(const QString& message);

// The application's one error report: a modal error box with the
// application's title and the message, full stop added.
void ReportError(QWidget* parent, Prompts& prompts, const QString& message);

// Runs an event handler; an exception that ends it is reported, and what the
// handler did before stays done.
template <class Handler>
void RunReported(QWidget* parent, Prompts& prompts, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const FileError& error) {
        ReportError(parent, prompts, FileErrorWords(error));
    } catch (const std::exception& error) {
        // Messages are UTF-8: a file error carries its path.
        ReportError(parent, prompts, QString::fromUtf8(error.what()));
    }
}

}  // namespace nubi
