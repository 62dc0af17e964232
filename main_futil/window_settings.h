#pragma once

// The window's own settings kept between runs, beside the recent files (recent_files.h names
// where they are kept).
namespace tobrin {

// "Time stamp in exports" (Export menu): whether an export's opening comment carries the time
// it was written. On until the user turns it off.
bool StampsExports();
void SetStampsExports(bool on);

}  // namespace tobrin
