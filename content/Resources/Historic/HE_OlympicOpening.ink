// 1 August 1936: the Olympic Games open in the new stadium. For the visitors the city has
// taken down the signs against Jews, and in July the police took the Sinti and Roma of the city
// to a camp at Marzahn.
VAR members_sur_name = ""
VAR members_last_name = ""
VAR members_full_name = ""
VAR members_gender = ""
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = ""
VAR member_is_black = false
VAR member_is_homosexual = false
VAR is_jewish = false
VAR arrested_after_scene = 0
VAR injured_after_scene = 0
VAR reason_for_arrest = ""
VAR heat_multiplicator = 0
VAR narrativeOutcome = ""

The whole city is hung with flags. Along the great avenue to the west, people stand twenty deep to see the motorcade drive out to the new stadium. Visitors from every country walk past with cameras and guidebooks, and the shop windows are full.
{members_sur_name} notices what is missing. The display cases of the hate-sheet have gone from the street corners. The signs saying "Jews not wanted" have been taken down from the cafés and the swimming pools, for a fortnight. And the families who used to camp by the road to Marzahn have been driven out there behind a fence, by the sewage fields.
Beside {members_sur_name} stands a young man from abroad, with a newspaper in English under his arm. He smiles and points at the airship drifting over the stadium.

* [Tell him, quietly, what the flags are hiding]
    -> tell
* [Smile back, and say nothing]
    -> silent

=== tell ===
{propaganda >= 5:
    {members_sur_name} speaks quietly and plainly: about the camp at Marzahn, the signs in the cellars waiting to be put back, the friends who went to Columbia-Haus and came back silent. The young man stops smiling. He writes a few words in the margin of his newspaper and tears the strip off. "I will tell them at home," he says.
    -> after
- else:
    {members_sur_name} starts to speak, but the young man does not understand the German, and asks again, louder. A man in a light summer suit has been standing behind them for some time. Now he steps forward, shows a badge, and asks for {members_sur_name}'s papers.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Spreading atrocity stories to foreigners"
    ~ heat_multiplicator = 5
    -> after
}

=== silent ===
{members_sur_name} smiles back. The band plays, the airship turns towards the east, and the crowd's cheering rolls down the avenue like a wave. It will be a beautiful fortnight for the visitors.
-> after

=== after ===
In the evening the radio speaks of a peaceful, open Germany. The foreign papers will write the same.
-> END
