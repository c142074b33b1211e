/*
 * Turns a stat mode's type bits into words for messages; a regular file would also get the last,
 * general answer.
 */
#include "common/file_kind.h"

#include <sys/stat.h>

namespace kestrava {

std::string FileKindName(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

}  // namespace kestrava
