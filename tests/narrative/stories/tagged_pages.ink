VAR visited_cellar = false
The printing press stood under a sheet in the cellar. #s2
Someone had left a candle burning beside it. #3
* [Lift the sheet]
  ~ visited_cellar = true
  The type was still set from the last leaflet. #sounds
* [Go back upstairs]
  The stairs creaked under every step.
- Nobody came down after that.
-> END
