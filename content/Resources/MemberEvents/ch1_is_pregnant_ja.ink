// 結婚しているメンバーが、子どもを身ごもったとグループに打ち明ける。
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_sur_nameは、ほかの者たちが席を立つのを待ってから口を開く。「子どもができたの」と彼女は小声で言う。「秋に生まれる。夫は、私が木曜の夜に何をしているのか知らない。それに、これをいつまで続けられるのか、今は私にもわからない」
{money > 10: グループの金庫には、いつもより多めに金がある。|グループの金庫には、数マルクしか残っていない。}
* [体を休めて、危ない仕事からは離れるよう言う]
    ~ outcome = 0
    彼女はうなずく。ほっとしたような、恥じ入るような顔で。「書くことならまだできる。書くのは危なくないから」誰も言い返さないが、それが危ないことは皆わかっている。
* [グループの金から少し渡す]
    ~ outcome = 1
    彼女は二度断ってから、ようやく紙幣を受け取る。「乳母車の足しにするね」と言って、笑おうとする。
- -> END
