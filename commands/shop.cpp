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
  Target target = FindTarget(slot, SplitNumberName(name), {kSourceRoomMobs});
  if (target.kind == kTargetNone) {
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

void CommandList(CommandLine& cmd) {
  const int seller = FindShopkeeper(cmd.slot, CommandArgument(cmd.line));
  if (seller == 0) return;
  CoutSpisMob(cmd.slot, seller);
  SendToAllRoomMeEffects(cmd.slot,
                         ColoredPlayerToken(cmd.slot, kNominative) + " берет список товаров у " +
                             ColoredMobToken(seller, kAccusative) + ".",
                         true, true);
}

void CommandBuy(CommandLine& cmd) {
  // "купить торговец хлеб"; a single word names both the seller and the ware.
  const TwoNames names = SplitTwoNames(CommandArgument(cmd.line));
  const int seller = FindShopkeeper(cmd.slot, names.first);
  if (seller != 0) KupitObj(cmd.slot, seller, names.second);
}
