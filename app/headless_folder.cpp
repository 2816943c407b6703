/*
 * Runs two seeding steps on one folder, which headless_main claims beforehand.
 */
#include "app/headless_folder.h"

#include "resources/default_lists.h"
#include "resources/embedded_files.h"

namespace zx {

void seed_folder(const std::string& folder) {
    seed_program_folder(folder);
    seed_default_lists(folder);
}

}  // namespace zx
