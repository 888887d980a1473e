#include "scenes/PersistentPeople.h"

#include "members/CharacterGeneratorSVG.h"

void FillPeoplePools(CharacterGeneratorSVG& generator) {
    using O = MemberData::Occupation;
    generator.surnames_male = {"Albert",    "Bruno", "Carl",    "Emil",   "Ernst",  "Franz",
                               "Friedrich", "Georg", "Gustav",  "Hans",   "Heinz",  "Kurt",
                               "Otto",      "Paul",  "Richard", "Rudolf", "Walter", "Werner",
                               "Wilhelm",   "Fritz", "Hermann", "Alfred", "Max",    "Ludwig"};
    generator.surnames_female = {
        "Anna",      "Berta",  "Charlotte", "Elfriede",  "Elisabeth",  "Else",  "Erna",
        "Frieda",    "Gerda",  "Hedwig",    "Hildegard", "Ilse",       "Käthe", "Lotte",
        "Margarete", "Martha", "Paula",     "Ruth",      "Lieselotte", "Greta", "Irmgard"};
    generator.lastnames = {
        "Albrecht", "Bauer",   "Baumann",  "Becker",   "Brandt", "Dietrich", "Engel",   "Fischer",
        "Graf",     "Hahn",    "Hartmann", "Hoffmann", "Jung",   "Keller",   "Koch",    "Krause",
        "Kühn",     "Lange",   "Lehmann",  "Lorenz",   "Möller", "Neumann",  "Peters",  "Richter",
        "Roth",     "Schmidt", "Schulz",   "Seidel",   "Vogel",  "Wagner",   "Winkler", "Ziegler"};
    generator.jewish_surnames_male = {"Isidor", "Julius", "Leopold", "Moritz", "Nathan", "Salomon"};
    generator.jewish_surnames_female = {"Betty", "Dora", "Recha", "Rosa", "Sara", "Selma"};
    generator.jewish_lastnames = {"Aronsohn",  "Bernstein", "Blumenthal", "Cohn",
                                  "Goldstein", "Hirsch",    "Jacobsohn",  "Levy",
                                  "Rosenthal", "Salinger",  "Wolff"};
    generator.occupations = {O::Unemployed,  O::Teacher,     O::Official,      O::BankClerk,
                             O::FileClerk,   O::RetailClerk, O::Salesperson,   O::Waiter,
                             O::Artist,      O::Doctor,      O::Engineer,      O::Journalist,
                             O::Lawyer,      O::Pharmacist,  O::Barber,        O::Carpenter,
                             O::Gardener,    O::Packer,      O::TextileWorker, O::Worker,
                             O::MetalWorker, O::Electrician, O::Baker,         O::Merchant};
    generator.occupations_male_only = {O::Fireman, O::Officer,  O::Blacksmith, O::Butcher,
                                       O::Cabman,  O::Trucker,  O::Welder,     O::Locksmith,
                                       O::Actor,   O::Conductor};
    generator.occupations_female_only = {O::Housewife,  O::Maid,   O::Midwife,        O::Nurse,
                                         O::Seamstress, O::Typist, O::Kindergartener, O::Actress};
}
