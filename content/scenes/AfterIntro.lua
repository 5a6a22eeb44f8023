return { Object "Menu request" { StartLoadingLevel { levelNameToLoad = "NewMobileMenu", delayed = false } } }
