The meeting ends without a word about it.
-> END
