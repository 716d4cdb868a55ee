// The title and main menu's object types.
#include "shell/shell_types.hpp"

#include "shell/depths.hpp"
#include "shell/menu_controller.hpp"
#include "shell/promotion_button.hpp"
#include "shell/title.hpp"

namespace taveru {

void register_shell_types(ObjectRegistry& o) {
  o.add<Title>("o_judul", {.depth = depths::button});
  o.add<MenuController>("o_ctrl_menu");
  o.add<PromotionButton>("opromosi", {.depth = depths::button});
  o.add<Instance>("bg_menu", {.depth = depths::background});
}

}  // namespace taveru
