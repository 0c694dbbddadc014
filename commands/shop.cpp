#include "commands/shop.h"

#include "commands/arguments.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "mechanics/shop.h"
#include "mechanics/targets.h"
#include "output/goods_view.h"
#include "output/messages.h"

namespace {

// The room's mob named "[N.]name" when it is a shopkeeper; 0 after the
// refusal. The first mob named ends the search, shopkeeper or not.
int FindShopkeeper(int slot, const std::string& name) {
  TARGET target = FindTarget(slot, SplitNumberName(name), {SOURCE_ROOM_MOBS});
  if (target.kind == TARGET_NONE) {
    SendString(slot, "Здесь этого не видно.", true);
    return 0;
  }
  if (MobOrEmpty(target.id).type != "shopper") {
    SendString(slot, "Это не продавец.", true);
    return 0;
  }
  return target.id;
}

}  // namespace

void CommandList(COMMAND_LINE& cmd) {
  const int seller = FindShopkeeper(cmd.slot, CommandArgument(cmd.line));
  if (seller == 0) return;
  CoutSpisMob(cmd.slot, seller);
  SendToAllRoomMeEffects(cmd.slot,
                         ColoredPlayerToken(cmd.slot, CASE_NOMINATIVE) +
                             " берет список товаров у " + ColoredMobToken(seller, CASE_ACCUSATIVE) +
                             ".",
                         true, true);
}

void CommandBuy(COMMAND_LINE& cmd) {
  // "купить торговец хлеб"; a single word names both the seller and the ware.
  const TWO_NAMES names = SplitTwoNames(CommandArgument(cmd.line));
  const int seller = FindShopkeeper(cmd.slot, names.first);
  if (seller != 0) KupitObj(cmd.slot, seller, names.second);
}
