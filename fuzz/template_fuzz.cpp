// Fuzz target: the template expander. The input is a template read by two
// players, one of them an immortal, with the sample world's mobs and objects
// standing for the uid tokens; then DoColor as a colour client gets it.
#include "foundation/codepage.h"
#include "fuzz/fuzz_support.h"
#include "output/messages.h"

int main(int argc, char** argv) {
  fuzz::Prepare(argc > 1 ? argv[1] : nullptr);
  const char* names[2][6] = {{"Алан", "Алана", "Алану", "Алана", "Аланом", "Алане"},
                             {"Вера", "Веры", "Вере", "Веру", "Верой", "Вере"}};
  for (int slot = 0; slot < 2; ++slot) {
    Player& p = players[slot];
    p.status = STATUS_PLAYING;
    p.name_1 = names[slot][0];
    p.name_2 = names[slot][1];
    p.name_3 = names[slot][2];
    p.name_4 = names[slot][3];
    p.name_5 = names[slot][4];
    p.name_6 = names[slot][5];
  }
  players[1].admin = 1;
  const std::string input = fuzz::ReadInput();
  for (int recipient = 0; recipient < 2; ++recipient) DoColor(ExpandEffects(recipient, input));
  ExpandEffects(0, LiteralInTemplate(input));
  return 0;
}
