set(libs vantage_app)
