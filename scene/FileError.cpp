#include "scene/FileError.h"

#include <cerrno>

namespace nubi {

std::string FileErrorText(int code) {
    switch (code) {
    case ReadBeyondEndCode: return "Read beyond end of file";
    case ENOENT: return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return "Invalid filename";
    case EMFILE:
    case ENFILE: return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
    case ETXTBSY: return "File access denied";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return "Disk full";
    default: return "I/O error " + std::to_string(code);
    }
}

}  // namespace nubi
