-- The patterns of the moving heads, which begin with the first. Only bold ones still show in the air.
return MovingHeadCookieList {
    "art/cookies/rays", "art/cookies/trefoil", "art/cookies/ring", "art/cookies/bars", "art/cookies/star",
}
