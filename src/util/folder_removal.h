// Removal of a folder with everything below it (or of everything below it,
// the folder kept), taking no heap memory: the folder's names are read into
// a block on the stack and removed through the open folder, where
// std::filesystem::remove_all takes a 32 KB listing buffer and a path for
// every name. A run empties its scratch folder at its end, and a host that
// runs design after design in one process would have that memory taken and
// given back around the last blocks of every run.
#pragma once

namespace hx {

// Remove the folder `path` and all it holds; a symbolic link below it is
// removed, never followed. True when the folder is gone (also when there was
// none); false when something could not be removed (it stays, with the
// folder), or the folder lies more than 16 levels deep below `path`.
bool remove_folder_tree(const char* path);

// Remove all that the folder `path` holds, as remove_folder_tree does, and
// keep the folder: true when it is left empty; false when `path` is no
// folder (a symbolic link is not followed) or something could not be removed.
bool empty_folder(const char* path);

// Remove all that the open folder `dir` holds, as empty_folder does, reading
// it from its start: true when it is left empty.
bool empty_open_folder(int dir);

// Remove the folder held open as `dir`, which the open folder `parent` names
// `name`: all it holds is removed through `dir`, and the name only while it
// still leads to that folder (one put in its place, or a link, stays as it
// is; a folder moved away is left empty where it went). True when the
// folder is gone; false when something could not be removed or the name
// leads elsewhere.
bool remove_held_folder(int parent, const char* name, int dir);

// Whether the open folder `dir`, read from where its listing stands, holds
// no name but "." and "..": false too when the listing cannot be read.
bool open_folder_is_empty(int dir);

}  // namespace hx
