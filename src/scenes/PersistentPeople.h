#pragma once

class CharacterGeneratorSVG;

// The name and occupation pools the character generator draws from in "Persistent".
void FillPeoplePools(CharacterGeneratorSVG& generator);
