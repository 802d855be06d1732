#pragma once

#include <QCommandLineOption>
#include <QString>

namespace nubi {

// pavox-nubi --export-sheet OUT FILE [--scene N|all] [--page-each] [--mode MODE] [--paper A4|Letter]

// True when the command line asks for a sheet, which is drawn without a window.
bool AsksForSheetExport(int argc, char* argv[]);

// Writes the sheet and returns the exit status: 0 written, 2 with a message
// on stderr for a bad option, scene file, scene number or output. Starts its
// own application on the offscreen platform, so it needs no display.
// `dataFromProgram` leads from the program's folder to its data folder.
int RunSheetExport(int argc, char* argv[], const QString& dataFromProgram);

// The option as --help lists it.
QCommandLineOption SheetExportOption();

}  // namespace nubi
